#include "records/handover.h"

