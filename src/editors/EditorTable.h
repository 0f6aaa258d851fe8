#pragma once
// Registers the editor frame of every built kind, from the kind table; called once at start.
void RegisterEditors();
