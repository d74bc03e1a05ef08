import { groupByLocalDay } from './transfer-groups';

// Local times: the rows' instants are written from local dates so the test holds in any zone.
const at = (day: number, hour: number, minute = 0) => new Date(2026, 11, day, hour, minute).toISOString();
const now = new Date(2026, 11, 16, 18, 0);

describe('the list by local day', () => {
  it('puts two transfers of one day in one group, newer first, and the days newest first', () => {
    const rows = [
      { id: 'morning', createdAt: at(16, 9) },
      { id: 'older', createdAt: at(13, 23, 59) },
      { id: 'afternoon', createdAt: at(16, 15, 30) },
      { id: 'yesterday', createdAt: at(15, 0, 1) },
      { id: 'broken', createdAt: 'not a date' },
    ];
    const groups = groupByLocalDay(rows, now);
    expect(groups.map((group) => [group.title, group.items.map((row) => row.id)])).toEqual([
      ['Hoy (16/12/2026)', ['afternoon', 'morning']],
      ['Hace 1 día (15/12/2026)', ['yesterday']],
      ['Hace 3 días (13/12/2026)', ['older']],
      ['Sin fecha', ['broken']],
    ]);
  });

  it('reads a time without zone as the back office stores it, in UTC', () => {
    const utcLate = new Date(Date.UTC(2026, 11, 16, 12, 0));
    const local = `${utcLate.toISOString().slice(0, 19)}`;
    expect(groupByLocalDay([{ createdAt: local }], now)[0].items).toHaveLength(1);
    expect(groupByLocalDay([{ createdAt: local }], now)[0].day).toBe(groupByLocalDay([{ createdAt: utcLate.toISOString() }], now)[0].day);
  });
});
