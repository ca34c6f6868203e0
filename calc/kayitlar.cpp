#include "kayitlar.h"
