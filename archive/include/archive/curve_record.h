#pragma once
// The record of one curve: 31 key lines, then its x values, y values and point flags, twelve
// to a line. The caller writes it inside a section of its own.
class CArchiveEx;
class CCurveObj;

// TRUE, or what HandleError returns; on failure the curve is unchanged.
int ReadRecord(CArchiveEx& archive, CCurveObj& curve);
// Writes the record and returns TRUE; the curve is not changed.
int WriteRecord(CArchiveEx& archive, CCurveObj& curve);
