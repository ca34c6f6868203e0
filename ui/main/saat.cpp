#include "saat.h"
