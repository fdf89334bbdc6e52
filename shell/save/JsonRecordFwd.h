#pragma once
// The record description visitor, declared only: a stored record's header includes this to
// declare `static void Describe(RecordFields<T>& f);` without the JSON library. The .cpp that
// defines Describe, and code that reads or writes records, include shell/save/JsonRecord.h.

template <class T>
class RecordFields;
