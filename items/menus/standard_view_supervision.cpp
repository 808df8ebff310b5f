// (standard_view_supervision)
