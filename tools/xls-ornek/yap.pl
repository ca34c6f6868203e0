#!/usr/bin/perl
# Writes the small binary Excel 97-2003 workbook the reader's tests open:
#   perl tools/xls-ornek/yap.pl tests/calc/tablo/veri/profil.xls
# Needs Debian's libspreadsheet-writeexcel-perl; the build does not run it,
# the written file is kept in the tree beside this script.
use strict;
use warnings;
use utf8;
use Spreadsheet::WriteExcel;

my $yol = shift or die "usage: yap.pl OUTPUT.xls\n";
my $kitap = Spreadsheet::WriteExcel->new($yol) or die "$yol: $!\n";

my $profil = $kitap->add_worksheet('Yük Profili');
my $tarih  = $kitap->add_format(num_format => 'dd.mm.yyyy hh:mm');
$profil->write_string(0, 0, 'Tarih');
$profil->write_string(0, 1, 'Aktif (kWh)');
$profil->write_string(0, 2, 'Endüktif (kVArh)');
$profil->write_string(0, 3, 'Not');
$profil->write_date_time(1, 0, '2025-08-01T00:15:00', $tarih);
$profil->write_number(1, 1, 3296.18);
$profil->write_number(1, 2, 12);
$profil->write_string(1, 3, 'ölçüldü');
$profil->write_date_time(2, 0, '2025-08-01T00:30:00', $tarih);
$profil->write_number(2, 1, 0.1);
# C3 left empty: a missing value
$profil->write_string(2, 3, 'eksik');

my $notlar = $kitap->add_worksheet('Notlar');
$notlar->write_string(0, 0, 'Sayaç');
$notlar->write_number(0, 1, 123456);

$kitap->close() or die "$yol: $!\n";
