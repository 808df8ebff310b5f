// (host_menus)
