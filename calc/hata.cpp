#include "hata.h"
