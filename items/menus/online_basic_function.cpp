// (online_basic_function)
