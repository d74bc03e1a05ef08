// "3 campos requeridos": a button beside a form's submit that lists what is
// still missing, each field by its label and its message.

import * as Popover from '@radix-ui/react-popover';
import { CircleAlert } from 'lucide-react';
import { memo } from 'react';
import { Button } from '../button';
import { failingFields, requiredFieldsText, requiredFieldLabels, type FailingField } from './required-fields';

export function RequiredFieldsPopover({ errors, labels = requiredFieldLabels }: { errors: unknown; labels?: Readonly<Record<string, string>> }) {
  const fields = failingFields(errors, labels);
  if (fields.length === 0) return null;
  return <MissingFields fields={fields} />;
}

const sameFields = (a: FailingField[], b: FailingField[]) =>
  a.length === b.length && a.every((field, index) => field.path === b[index].path && field.label === b[index].label && field.message === b[index].message);

/**
 * The button and its list, kept while the same fields fail: a form checks
 * itself on every key and hands over new errors each time, which rendered
 * the popover's whole tree again for a list that had not changed.
 */
const MissingFields = memo(function MissingFields({ fields }: { fields: FailingField[] }) {
  return (
    <Popover.Root>
      <Popover.Trigger asChild>
        <Button variant="outline" className="border-red-300 text-red-700">
          <CircleAlert className="h-4 w-4" aria-hidden />
          {requiredFieldsText(fields.length)}
        </Button>
      </Popover.Trigger>
      <Popover.Portal>
        <Popover.Content side="top" sideOffset={6} className="z-50 w-72 rounded-lg border border-slate-200 bg-white p-4 text-sm shadow-lg dark:border-slate-700 dark:bg-slate-900">
          <p className="mb-2 font-semibold">Campos requeridos</p>
          <ul className="grid gap-1.5">
            {fields.map((field) => (
              <li key={field.path}>
                <span className="font-medium">{field.label}:</span> <span className="text-red-600">{field.message}</span>
              </li>
            ))}
          </ul>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}, (before, after) => sameFields(before.fields, after.fields));
