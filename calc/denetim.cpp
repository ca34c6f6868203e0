#include "denetim.h"
