// "Elegir …/es" over a list of named records (suppliers, shops): ticks
// several, its button names what it adds, and hands back the records ticked.
// Each list brings its own search: what it reads and whom it shows.

import { SelectionDialog, type SelectionDialogProps } from './SelectionDialog';

type Named = { id: string; name: string };

/** A searched list as the pickers show it. */
export type SearchedList<T> = Pick<SelectionDialogProps<T>, 'search' | 'items' | 'loading' | 'failed' | 'failedRead'>;

export function NamedChooserDialog<T extends Named>({ open, onOpenChange, title, placeholder, emptyText, failureText, search, items, loading, failed, failedRead, held = [], addLabel, onApply }: SearchedList<T> &
  Pick<SelectionDialogProps<T>, 'open' | 'onOpenChange' | 'title' | 'placeholder' | 'emptyText' | 'failureText' | 'held'> & {
  /** The apply button's text for how many new records are ticked. */
  addLabel: (newCount: number) => string;
  onApply: (chosen: T[]) => void;
}) {
  return (
    <SelectionDialog<T>
      open={open}
      onOpenChange={onOpenChange}
      title={title}
      placeholder={placeholder}
      emptyText={emptyText}
      failureText={failureText}
      items={items}
      idOf={(entry) => entry.id}
      labelOf={(entry) => entry.name}
      loading={loading}
      failed={failed}
      failedRead={failedRead}
      search={search}
      held={held}
      applyLabel={(selection) => addLabel(selection.filter((entry) => entry.isNew).length)}
      onApply={(selection) => onApply(selection.map((entry) => entry.item))}
    />
  );
}
