// (download_list)
