// (display_pages)
