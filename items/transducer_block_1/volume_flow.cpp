// Transducer block 1 (channel 1): items to come.
