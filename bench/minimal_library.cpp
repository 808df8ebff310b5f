// The smallest library a host could load: one exported function, built with
// the plug-in's flags, so that loading it shows what the loader itself costs.
extern "C" __attribute__((visibility("default"))) int minimalLibraryAnswer() { return 42; }
