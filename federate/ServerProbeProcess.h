#pragma once

#include "federate/ServerWatch.h"

#include <string>

// One probe of the RTI server made by the probe program (zexServerProbe) in a child process. A connection that
// the server never answers then holds nothing of this process: OpenRTI makes a process's connections one at a
// time, each waiting up to 70 s for the server, so a probe stuck inside this process would hold every later
// connect, the monitor's own included. The child is killed as soon as the probe is cancelled; it dies with this
// process too.
//
// The program gets the designator (UTF-8), this process's id and the seconds it may live at most, and exits with
// kServerProbeAnswered, kServerProbeRefused or kServerProbeFailed, writing the RTI's text to its output.
ServerProbeResult probeInChildProcess(const std::string& program, const std::wstring& designator,
                                      const ProbeCancel& cancelled);

// One connection to the server and its disconnect, made in this process: what the probe program does, and the
// probe where no child process is needed (a server inside this process, an RTI other than OpenRTI).
ServerProbeResult probeInThisProcess(const std::wstring& designator);

constexpr int kServerProbeAnswered = 0;
constexpr int kServerProbeRefused = 10;
constexpr int kServerProbeFailed = 11;
// The longest a probe program lives, whatever its parent does.
constexpr int kServerProbeLifetimeSeconds = 90;
