// (online_measured_values)
