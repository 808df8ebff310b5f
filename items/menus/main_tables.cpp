// (main_tables)
