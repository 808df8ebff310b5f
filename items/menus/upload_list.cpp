// (upload_list)
