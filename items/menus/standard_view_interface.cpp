// (standard_view_interface)
