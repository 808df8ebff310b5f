// (collections)
