// (online_supervision_service)
