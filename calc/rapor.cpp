#include "rapor.h"
