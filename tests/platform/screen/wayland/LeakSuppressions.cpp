// libdecor's cairo plugin draws the frame's title with pango, which starts a thread of its own that
// loads fontconfig's default configuration and keeps it for the life of the process. Those blocks
// are still held at exit, where LeakSanitizer reports them; fontconfig is built without frame
// pointers, so the report's stack ends in it and cannot name pango. Nothing of this library's own
// text engine runs through these tests' fontconfig checks: the text tests keep the full check.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
