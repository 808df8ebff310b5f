// (device_menus)
