// Which chosen files an upload takes as CSV. Browsers type a ".csv" file by
// what the system's MIME table says: "text/csv" mostly, "application/vnd.ms-excel"
// where a spreadsheet program claimed the extension, nothing at all on some
// desktops. A file named otherwise must still say "text/csv".

type ChosenFile = { name: string; type: string };

const looseCsvTypes = new Set(['', 'application/vnd.ms-excel']);

export function isCsvFile(file: ChosenFile): boolean {
  const type = file.type.trim().toLowerCase();
  if (type === 'text/csv') return true;
  return file.name.trim().toLowerCase().endsWith('.csv') && looseCsvTypes.has(type);
}
