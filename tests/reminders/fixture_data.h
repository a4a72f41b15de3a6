#pragma once
// The five-record fixture shared by the engine tests and the window tests.
#include <QDate>

namespace mwtest {

inline const QDate kToday(2026, 12, 15);

// Jana's 40th birthday in 4 days, Petr's silver wedding in 2, Josef's 90th
// birthday tomorrow (and his death anniversary), Radana's name day today, Eva's
// graduation 10 years ago in 5 days; two tasks today, one at 10:30, one without a time.
inline const char *kFixture = R"([pocet]
pocet=5
[1]
jm=Jana
pr=Nováková
ni=
jn=0
dn=19
mn=12
rn=1986
nn=1
un=7
[2]
jm=Petr
pr=Svoboda
ni=Péťa
jn=0
dp=17
mp=12
rp=2001
pp=1
up=7
[3]
jm=Josef
pr=Dvořák
dn=16
mn=12
rn=1936
nn=1
un=1
dx=3
mx=1
rx=2020
xx=1
ux=4
[4]
jm=Radana
pr=Malá
ds=15
ms=12
ss=1
us=7
[5]
jm=Eva
pr=Černá
dj=20
mj=12
rj=2016
ud=Promoce
jj=1
uj=7
[jine]
jine=2
[j1]
dd=15
mm=12
yy=2026
pr=0
ch=10
cm=30
tx=Zubař
pe=0
[j2]
dd=15
mm=12
yy=2026
pr=0
tx=Koupit\ndárky\n
pe=0
)";

} // namespace mwtest
