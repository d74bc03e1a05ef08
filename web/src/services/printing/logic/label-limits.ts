// How many labels one print may ask for. The native print command refuses
// larger runs too; the page stops them first so nobody sends a roll of
// thousands of labels by a slip of the keyboard.
export const MAX_LABEL_COPIES = 100;
export const MAX_LABELS_PER_JOB = 1000;

export function labelRunFits(labelCount: number, copiesPerLabel: number): boolean {
  return copiesPerLabel <= MAX_LABEL_COPIES && labelCount * copiesPerLabel <= MAX_LABELS_PER_JOB;
}
