#include "boyutlandirma.h"
