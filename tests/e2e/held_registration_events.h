#pragma once

// Named events between the end-to-end test and its regsvr32.exe stand-in.
constexpr char kRegistrationStartedEvent[] = "VarloE2eRegistrationStarted";
constexpr char kRegistrationReleaseEvent[] = "VarloE2eRegistrationRelease";
constexpr char kRegistrationEndedEvent[] = "VarloE2eRegistrationEnded";
