#pragma once

#include <string>

// The local settings designator for one connection to the RTI.
//
// OpenRTI keeps one in-process server per designator text and hands it to every later connection with the same
// text. When the RTI server (rtinode) goes away, that in-process server makes itself the root, keeps the old
// federation executions and stays for the life of the process: a later connection with the same text would
// "succeed" against it and reach nobody. So, in a build against OpenRTI, every connection gets a text of its own
// that still names the same server: a network address ("", rti://, rtic://) gains a query part, which OpenRTI
// ignores when it connects; an empty designator becomes OpenRTI's default address, rti://localhost:14321. Every
// other designator ("thread://", which names one in-process server shared on purpose, pipes) is kept as it is.
// Built against any other RTI, the designator is passed on exactly as given, empty included: there it is that
// RTI's own settings.
std::wstring connectionDesignator(const std::wstring& designator, unsigned serial);

// A number no earlier connection of this process used.
unsigned nextConnectionSerial();

// True in a build against OpenRTI, whose server (rtinode) can be watched through a second connection.
bool rtiServerCanBeWatched();

// Whether the designator names a server inside this process (OpenRTI's "thread://"), which no other process can
// reach.
bool namesInProcessServer(const std::wstring& designator);
