// (adjustment)
