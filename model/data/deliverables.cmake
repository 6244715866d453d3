# The table of deliverables. Each row is built twice, from its model's file in this folder: the
# win64 preset makes zub_NN_sf.mexw64 and the win32 preset zub_NN_sf.mexw32.

zub_add_module(01 VariantA)
zub_add_module(02 VariantA)
zub_add_module(03 VariantA)
zub_add_module(04 VariantA)
zub_add_module(05 VariantA)
zub_add_module(06 VariantC)
zub_add_module(07 VariantC)
zub_add_module(08 VariantB)
zub_add_module(09 VariantB)
zub_add_module(10 VariantC)
zub_add_module(11 VariantA)
zub_add_module(12 VariantA)
zub_add_module(13 VariantB)
zub_add_module(14 VariantA)
zub_add_module(15 VariantA)
zub_add_module(16 VariantC)
