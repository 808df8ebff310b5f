// (online_totalizer_tabs)
