#include "tanimate.h"
