// Titled texts a user adds to a record (reference data, an employee's
// attributes); titles are unique, compared without case or surrounding blanks.

export type CustomAttribute = { title: string; description: string };

export const duplicateTitleMessage = 'Ya existe un atributo con este título';

export function sameTitle(a: string, b: string): boolean {
  return a.trim().toLowerCase() === b.trim().toLowerCase();
}

export function attributeProblem(attributes: readonly CustomAttribute[], title: string, description: string): string | null {
  if (attributes.some((entry) => sameTitle(entry.title, title))) return duplicateTitleMessage;
  if (!title.trim() || !description.trim()) return '';
  return null;
}
