#include "host/libmx.h"

#include <cstring>

using zub::host::mxHeap;

zub::host::MxHeap& zub::host::mxHeap() {
    static MxHeap heap;
    return heap;
}

namespace {

template <class T>
double firstElement(const mxArray* array) {
    T value{};
    if (!array->elements.empty()) {
        std::memcpy(&value, array->elements.data(), sizeof value);
    }
    return value;
}

}  // namespace

size_t mxGetM(const mxArray* array) { return array->rows; }
size_t mxGetN(const mxArray* array) { return array->columns; }
mxClassID mxGetClassID(const mxArray* array) { return array->classId; }
bool mxIsComplex(const mxArray* array) { return array->complex; }
bool mxIsSparse(const mxArray* array) { return array->sparse; }

bool mxIsNumeric(const mxArray* array) {
    return array->classId >= mxClassID::float64 && array->classId <= mxClassID::uint32;
}

double* mxGetPr(const mxArray* array) {
    return reinterpret_cast<double*>(const_cast<std::byte*>(array->elements.data()));
}

double mxGetScalar(const mxArray* array) {
    switch (array->classId) {
    case mxClassID::float64:
        return firstElement<double>(array);
    case mxClassID::float32:
        return firstElement<float>(array);
    case mxClassID::int8:
        return firstElement<int8_t>(array);
    case mxClassID::int16:
        return firstElement<int16_t>(array);
    case mxClassID::uint16:
        return firstElement<uint16_t>(array);
    case mxClassID::int32:
        return firstElement<int32_t>(array);
    case mxClassID::uint32:
        return firstElement<uint32_t>(array);
    default:
        return firstElement<uint8_t>(array);
    }
}

mxArray* mxCreateDoubleMatrix_700(int rows, int columns, int isComplex) {
    mxArray& array = mxHeap().arrays.emplace_back();
    array.rows = static_cast<size_t>(rows);
    array.columns = static_cast<size_t>(columns);
    array.complex = isComplex != 0;
    array.elements.resize(array.rows * array.columns * sizeof(double));
    return &array;
}

mxArray* mxCreateString(const char* text) {
    const std::vector<char> characters(text, text + std::strlen(text));
    return &mxHeap().arrays.emplace_back(zub::host::column(characters, mxClassID::character));
}

void* mxCalloc(size_t count, size_t size) {
    auto& blocks = mxHeap().blocks;
    if (blocks.size() >= mxHeap().blockLimit || (size != 0 && count > SIZE_MAX / size)) {
        return nullptr;
    }
    return blocks.emplace_back(count * size).data();
}
