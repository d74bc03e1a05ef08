// A labelled group of radio choices.
export type RadioChoice<T extends string> = { value: T; label: string; id: string };

type RadioChoicesProps<T extends string> = {
  legend: string;
  name: string;
  value: T;
  onChange(value: T): void;
  choices: Array<RadioChoice<T>>;
};

export function RadioChoices<T extends string>({ legend, name, value, onChange, choices }: RadioChoicesProps<T>) {
  return (
    <fieldset className="flex flex-col gap-2">
      <legend className="mb-1 text-sm font-medium text-slate-700">{legend}</legend>
      <div className="flex flex-wrap gap-4">
        {choices.map((choice) => (
          <label key={choice.value} htmlFor={choice.id} className="flex items-center gap-2 text-sm">
            <input
              type="radio"
              id={choice.id}
              name={name}
              value={choice.value}
              checked={value === choice.value}
              onChange={() => onChange(choice.value)}
            />
            {choice.label}
          </label>
        ))}
      </div>
    </fieldset>
  );
}
