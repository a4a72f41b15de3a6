#pragma once
#include "records/state.h"
