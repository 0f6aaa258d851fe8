#pragma once
// Registers every editor frame by its class name; called once at start.
void RegisterFrames();
