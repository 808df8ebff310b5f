// (online_profile_tabs)
