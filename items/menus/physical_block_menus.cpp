// (physical_block_menus)
