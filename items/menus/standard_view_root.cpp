// (standard_view_root)
