// A filter drawer's field for records chosen in a dialog ("Locales:" with
// "Elegir local/es"): the chosen ones as removable chips (under
// "{what} seleccionados:" where the screen names them), and the button that
// opens the dialog.

import { Badge } from '../badge';
import { Button } from '../button';

export type Named = { id: string; name: string };

export function ChooserField({ title, chosenTitle, buttonText, chosen, onRemove, onOpen }: { title: string; chosenTitle?: string; buttonText: string; chosen: Named[]; onRemove: (id: string) => void; onOpen: () => void }) {
  const chips = (
    <div className="flex flex-wrap gap-1">
      {chosen.map((entry) => (
        <Badge key={entry.id} variant="secondary" className="cursor-pointer" onClick={() => onRemove(entry.id)}>
          {entry.name} ✕
        </Badge>
      ))}
    </div>
  );
  return (
    <div className="grid gap-2">
      <span className="text-sm font-medium">{title}</span>
      {chosen.length > 0 &&
        (chosenTitle ? (
          <div className="grid gap-1">
            <span className="text-xs text-slate-500">{chosenTitle}</span>
            {chips}
          </div>
        ) : (
          chips
        ))}
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={onOpen}>
        {buttonText}
      </Button>
    </div>
  );
}
