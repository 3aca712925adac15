#pragma once
// Windows that so far show their form only; each moves to its own files when it gains behaviour.
// Every window has its own files now.
#include "app/designed_window.h"
