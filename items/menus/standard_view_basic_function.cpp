// (standard_view_basic_function)
