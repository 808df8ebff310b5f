// (standard_view_parameters)
