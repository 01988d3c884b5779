#pragma once
// The tests' standard title: one account, one beneficiary, one nosso número, for any bank.

#include "PreencherTituloPadrao.h"
#include "QtPrinters.h"
