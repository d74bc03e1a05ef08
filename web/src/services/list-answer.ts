// What every list read holds its answers to, REST and GraphQL alike.

/** The failure of a list read whose answer carries no list. */
export const notAListText = 'La respuesta no trae la lista';

/** At most `pageSize` rows (all when no size): a page never draws more than it asked for. */
export function firstRows<T>(rows: T[], pageSize?: number): T[] {
  return pageSize !== undefined && rows.length > pageSize ? rows.slice(0, pageSize) : rows;
}
