// A shared library that stands in for another of the same name and holds
// none of its functions, so that a program or plugin that needs them
// cannot be loaded.
extern "C" int QuorbleStandInForNothing() { return 0; }
