#include "avi.h"
