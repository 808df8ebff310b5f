// Transducer block 2 (channel 2): items to come.
